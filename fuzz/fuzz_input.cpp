/*
 * Turns libFuzzer's raw input into the byte and text forms the targets parse, and makes the single
 * Qt application object on first use. FuzzFailure aborts, so the input is kept.
 */
#include "fuzz_input.h"

#include "site/windows1252.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

QByteArray FuzzBytes(const std::uint8_t* data, std::size_t size) {
    // fromRawData points into data, so the array is valid only while libFuzzer's buffer is.
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
}

QString FuzzPageText(const std::uint8_t* data, std::size_t size) {
    return site::DecodeWindows1252(FuzzBytes(data, size));
}

QString FuzzUtf8Text(const std::uint8_t* data, std::size_t size) {
    return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
}

QStringList FuzzParts(const QString& text, int count) {
    QStringList parts = text.split(QChar(u'\f'));
    // Extra parts are joined back with the form feed they were split at: "a\fb\fc" with count 2
    // gives "a" and "b\fc".
    while (parts.size() > count) {
        const QString last = parts.takeLast();
        parts.last() += QChar(u'\f') + last;
    }
    while (parts.size() < count)
        parts.append(QString());
    return parts;
}

namespace {
// These live for the whole run, because a Qt application keeps referring to the argc and argv it
// was given.
int argc = 1;
char programName[] = "fuzz";
char* argv[] = {programName, nullptr};
} // namespace

void StartGuiApplication() {
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Made once for the whole run and never destroyed, as in the program itself.
    new QGuiApplication(argc, argv);
}

void StartCoreApplication() {
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

void FuzzFailure(const char* what, const QString& detail) {
    std::fprintf(stderr, "%s\n%s\n", what, detail.toUtf8().constData());
    std::abort();
}
