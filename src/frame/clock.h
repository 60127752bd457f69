#pragma once

#include <QDateTime>

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

// "dd:mm:yy     hh:mm:ss", the text of every screen's clock label.
QString clockText(const QDateTime &when);
