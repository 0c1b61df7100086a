// The show operations of a toast notice.
#pragma once

#include <QPoint>
#include <QString>

class CbNoticeInterface
{
public:
    virtual ~CbNoticeInterface() = default;

    // Shows the last text again.
    virtual void showNotice() = 0;
    // Shows the text centred on the toast's anchor point.
    virtual void showNotice(QString text) = 0;
    // Shows the text centred on pos; a null pos means the anchor point.
    virtual void showNotice(QString text, QPoint pos) = 0;
};
