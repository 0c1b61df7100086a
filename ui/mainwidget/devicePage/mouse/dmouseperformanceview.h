// The mouse performance view (report rate, profile reset) of the device page's tool area. For now it keeps the
// profile it will show.
#pragma once

#include <QWidget>

class DMousePerformanceView : public QWidget
{
    Q_OBJECT
public:
    explicit DMousePerformanceView(QWidget *parent = nullptr);

    void setProfileIndex(int index);
    // The report-rate index 0 to 3 (kept within that range); a changed value is reported as a user's move would be.
    void setRateReturnIndex(int index);
    void changAppTheme();
    void updataAllUI();

Q_SIGNALS:
    void sigResetoreMouseCurrentProfile();
    void sigCurIndexChanged_MouseRateNumIndex(int valueNum);

private:
    int m_profileIndex = 1;
    int m_rateIndex = 0;
};
