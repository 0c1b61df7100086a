// The mouse performance view of the device page's tool area.
#include "ui/mainwidget/devicePage/mouse/dmouseperformanceview.h"

#include <algorithm>

DMousePerformanceView::DMousePerformanceView(QWidget *parent)
    : QWidget(parent)
{
}

void DMousePerformanceView::setProfileIndex(int index)
{
    m_profileIndex = index;
}

void DMousePerformanceView::setRateReturnIndex(int index)
{
    const int rate = std::clamp(index, 0, 3);
    if (rate == m_rateIndex)
        return;
    m_rateIndex = rate;
    emit sigCurIndexChanged_MouseRateNumIndex(rate);
}

// The view has no controls of its own yet: nothing to restyle or translate.
void DMousePerformanceView::changAppTheme() { }

void DMousePerformanceView::updataAllUI() { }
