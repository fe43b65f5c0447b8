#include "site/text_file.h"

#include "site/windows1252.h"

#include <QFile>

namespace site {

namespace {

// True when every line already ends in CR LF, as every file this program writes does.
bool endsEveryLineInCrLf(const QByteArray& bytes) {
    if (!bytes.endsWith("\r\n"))
        return false;
    for (qsizetype at = bytes.indexOf('\n'); at >= 0; at = bytes.indexOf('\n', at + 1))
        if (at == 0 || bytes[at - 1] != '\r')
            return false;
    return true;
}

QString linesOf(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return {};
    if (endsEveryLineInCrLf(bytes))
        return DecodeWindows1252(bytes);

    QByteArray lines;
    lines.reserve(bytes.size() + bytes.size() / 32 + 2);
    qsizetype lineStart = 0;
    while (lineStart < bytes.size()) {
        qsizetype lineEnd = bytes.indexOf('\n', lineStart);
        const bool lastLine = lineEnd < 0;
        if (lastLine)
            lineEnd = bytes.size();
        qsizetype contentEnd = lineEnd;
        if (!lastLine && contentEnd > lineStart && bytes[contentEnd - 1] == '\r')
            --contentEnd;
        lines.append(bytes.constData() + lineStart, contentEnd - lineStart);
        lines.append("\r\n", 2);
        lineStart = lineEnd + 1;
    }
    return DecodeWindows1252(lines);
}

} // namespace

QString LoadTextFile(const QString& path) {
    QString text;
    (void)LoadTextFile(path, text);
    return text;
}

Result LoadTextFile(const QString& path, QString& text) {
    text.clear();
    QFile file(path);
    if (!file.exists())
        return Result::success();
    if (!file.open(QIODevice::ReadOnly))
        return Result::failure(QStringLiteral("The file %1 could not be read.").arg(path));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return Result::failure(QStringLiteral("The file %1 could not be read.").arg(path));
    text = linesOf(bytes);
    return Result::success();
}

// The one place page text becomes bytes: characters the page's code page lacks go in as
// character references, so no script is ever lost to a question mark.
QByteArray TextFileBytes(const QString& text) {
    return EncodeWindows1252WithReferences(text) + "\r\n";
}

Result SaveTextFile(const QString& text, const QString& path, WriteSync sync) {
    return WriteFileAtomically(path, TextFileBytes(text), sync);
}

} // namespace site
