// One entry of the device page's list of connected devices: logo, product name and device name.
#pragma once

#include <QString>
#include <QWidget>

namespace Ui {
class DDeviceListItem;
}

class DDeviceListItem : public QWidget
{
    Q_OBJECT
public:
    // Names wider than this are elided at the right.
    static constexpr int kNameWidth = 150;

    explicit DDeviceListItem(QWidget *parent = nullptr);
    ~DDeviceListItem() override;

    void setDeviceInfo(int vid, int pid, QString hidPath, QString manufacturer, QString product, QString hidName,
        int type, QString chipName);
    // Shows or hides the selection bar.
    void setSelected(bool selected);
    bool isSelected() const;
    void changAppTheme();

    QString getHidPath() const { return hidPath; }
    QString getHidName() const { return hidName; }
    QString getDeviceName() const { return deviceName; }
    QString getProductName() const { return productName; }
    QString getNucName() const { return chipName; }
    int getDeviceType() const { return type; }
    bool isNameElided() const { return nameElided; }
    // A device that stopped answering is marked (a warning sign before its name, and a tooltip) until it answers.
    void setAnswering(bool answering);
    bool isAnswering() const { return answering; }
    // Beside another device of its model the entry names the end of its serial number (as the upgrade window's rows
    // do), and grows to show it whole; an empty serial number shows the name alone.
    void setSerialNumber(const QString &serial);
    // The device's name as the page's title shows it: with the end of its serial number where the entry shows it.
    QString titleName() const;
    // How a name with its serial number's end reads: as the translated sentence ("%1, serial number %2"), or, where
    // the strip is short of room, the model name and the end alone.
    enum class NameForm { Sentence, Short };
    // The name in the entry: elided at kNameWidth, or with the serial number's end, the entry grown to it within
    // its room; again after a change of language.
    void showName();
    // The entry's width and the form of its name, as the page fits the strip: a name with its serial number's end
    // shortens its model name to the width, never the end; a name without it is elided further in an entry
    // narrower than its usual width. Until the page fits it, the entry shows its whole name as a sentence.
    void setRoom(int width, NameForm nameForm);
    // The entry's width with its name whole, and with its model name shortened as far as it goes while it still
    // says which model it is, in either form; the least width where every name gives way (the serial number's end
    // alone, or the first letters of a name without it).
    int wholeWidth(NameForm nameForm = NameForm::Sentence) const;
    int leastWidth(NameForm nameForm = NameForm::Sentence) const;
    int floorWidth() const;
    NameForm nameForm() const { return form; }
    // The texts shown, for checks.
    QString shownDeviceName() const;
    bool productNameShown() const;

Q_SIGNALS:
    void sigDeviceItemPressed();

private Q_SLOTS:
    void on_pushButton_DeviceLogo_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    // The room the logo, the product name and the warning sign take beside the name.
    int besideName() const;
    QString leastModelName() const;
    // The name with the serial number's end, the model name given.
    QString shortTitle(const QString &model) const;
    // The name with the serial number's end in the given form; the end alone when the model name is empty.
    QString formTitle(const QString &model, NameForm nameForm) const;
    // The room the name has beside the logo in an entry without the serial number's end.
    int plainNameRoom() const;

    Ui::DDeviceListItem *ui;
    int vid = 0;
    int pid = 0;
    QString hidPath;
    QString manufacturer;
    QString product;
    QString hidName;
    QString deviceName;
    QString productName;
    QString chipName;
    int type = 0;
    bool nameElided = false;
    bool answering = true;
    QString shownName;
    QString serialEnd;
    int room;
    NameForm form = NameForm::Sentence;
};
