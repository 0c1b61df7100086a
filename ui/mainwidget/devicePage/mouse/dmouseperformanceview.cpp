// The mouse performance view of the device page's tool area.
#include "ui/mainwidget/devicePage/mouse/dmouseperformanceview.h"

DMousePerformanceView::DMousePerformanceView(QWidget *parent)
    : QWidget(parent)
{
}

void DMousePerformanceView::setProfileIndex(int index)
{
    m_profileIndex = index;
}

// The view has no controls of its own yet: nothing to restyle or translate.
void DMousePerformanceView::changAppTheme() { }

void DMousePerformanceView::updataAllUI() { }
