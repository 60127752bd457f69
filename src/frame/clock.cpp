/*
 * Formats a date-time with Qt's pattern letters, where MM is the month and mm the minutes.
 */
#include "clock.h"

QString clockText(const QDateTime &when)
{
    return when.toString(QStringLiteral("dd:MM:yy     hh:mm:ss"));
}
