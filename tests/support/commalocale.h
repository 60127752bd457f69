#pragma once

#include <QByteArray>
#include <QLocale>
#include <QTest>

#include <string>

// Spanish writes decimals with ",". The build makes this locale itself (localedef into the build folder)
// and every test finds it through LOCPATH, so it is there on a machine that has generated none.
inline constexpr char kCommaLocale[] = "es_ES.UTF-8";

// Switches QLocale's default and the C library's locale to kCommaLocale, as the program's start-up adopts
// the user's, and both back when it goes.
class CommaLocale {
public:
    CommaLocale();
    ~CommaLocale();
    CommaLocale(const CommaLocale &) = delete;
    CommaLocale &operator=(const CommaLocale &) = delete;

private:
    QLocale savedQt;
    std::string savedC;
};

// Whether QLocale's default and the C library's LC_NUMERIC both write ",".
bool commaDecimals();
// What each of the two writes, and where the C library looked, for a failure message.
QByteArray decimalsReport();

// Fails the current test unless both are in the comma-decimal locale: a test that means to run in Spanish
// must not pass quietly in the C locale.
#define VERIFY_COMMA_DECIMALS() QVERIFY2(commaDecimals(), decimalsReport().constData())
