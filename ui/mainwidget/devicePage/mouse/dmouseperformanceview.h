// The mouse's performance panel of the device page's tool area: the report-rate slider (125, 250, 500 and
// 1000 Hz), the reset of the current profile and the desktop's mouse settings. The view only reports; the device
// page stores and sends.
#pragma once

#include <QWidget>

namespace Ui {
class DMousePerformanceView;
}

class DMousePerformanceView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kViewWidth = 700;
    static constexpr int kViewHeight = 150;
    // The user INI key of the mouse settings command line, and the command used while it is not set.
    static constexpr const char *kMouseSettingsKey = "ControlPanel/mouseSettingsCommand";
    static constexpr const char *kDefaultMouseSettings = "gnome-control-center mouse";

    explicit DMousePerformanceView(QWidget *parent = nullptr);
    ~DMousePerformanceView() override;

    // Moves the slider to the rate index (kept within 0 to 3); a change reports like a user's move.
    void setRateReturnIndex(int index);
    int rateReturnIndex() const;
    void setProfileIndex(int index);
    int profileIndex() const { return m_profileIndex; }
    void updataAllUI();
    void changAppTheme();

Q_SIGNALS:
    void sigCurIndexChanged_MouseRateNumIndex(int valueNum);
    void sigResetoreMouseCurrentProfile();
    // A toast for the device page: the mouse settings could not be started.
    void sigShowNotice(const QString &text);

public Q_SLOTS:
    void onValueChanged(int valueNum);
    void onSliderPressed();
    void onSliderReleased();

private Q_SLOTS:
    void on_pushButton_MouseProfileRestore_clicked();
    void on_pushButton_MouseProperties_clicked();

private:
    Ui::DMousePerformanceView *ui;
    int m_profileIndex = 1;
};
