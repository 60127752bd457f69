/*
 * Switches and checks two separate settings, Qt's default locale and the C library's, since
 * changing one leaves the other as it was.
 */
#include "commalocale.h"

#include <clocale>
#include <cstdlib>

// setlocale's result may be overwritten by the next call, so it is copied before the body
// switches.
CommaLocale::CommaLocale() : savedC(std::setlocale(LC_ALL, nullptr))
{
    QLocale::setDefault(QLocale(QString::fromLatin1(kCommaLocale)));
    std::setlocale(LC_ALL, kCommaLocale);
}

CommaLocale::~CommaLocale()
{
    std::setlocale(LC_ALL, savedC.c_str());
    QLocale::setDefault(savedQt);
}

bool commaDecimals()
{
    return QLocale().decimalPoint() == QLatin1String(",") &&
           std::localeconv()->decimal_point == std::string(",");
}

QByteArray decimalsReport()
{
    const char *path = std::getenv("LOCPATH");
    return "QLocale writes \"" + QLocale().decimalPoint().toUtf8() + "\", the C library \"" +
           std::localeconv()->decimal_point + "\" (LC_NUMERIC " + std::setlocale(LC_NUMERIC, nullptr) +
           ", LOCPATH " + (path != nullptr ? path : "unset") + ")";
}
