#include "publish/image_asset_loop.h"

#include <QFileInfo>
#include <set>

namespace publish {

namespace {

const QString DefaultPicture = QStringLiteral("img.jpg");

// "img.jpg" as a file name of its own, not the tail of a longer one such as "hero-img.jpg".
bool RefersToDefaultPicture(const QString& text) {
    for (qsizetype at = text.indexOf(DefaultPicture); at >= 0;
         at = text.indexOf(DefaultPicture, at + 1)) {
        const QChar before = at > 0 ? text.at(at - 1) : QChar();
        if (!before.isLetterOrNumber() && before != QLatin1Char('_') && before != QLatin1Char('-'))
            return true;
    }
    return false;
}

} // namespace

void ImageAssetLoop(const QString& text, const QString& workDir,
                    const std::function<void(const QString& imageName)>& action) {
    // Without it every page still showing the design's sample picture would be published
    // with a broken image.
    if (RefersToDefaultPicture(text) && QFileInfo::exists(workDir + DefaultPicture))
        action(DefaultPicture);
    // Every picture the pages show, in the order of its number; a number no page shows, or a
    // file that is missing, is passed over rather than ending the scan, so a picture added to
    // an edited page goes with it whichever pictures the other pages show.
    // "tavo_img" with one to four digits and ".jpg" (not in the text's very first character),
    // looked for as plain text: a pattern over the text of every page cost more than the pages.
    const QLatin1StringView prefix("tavo_img");
    const QLatin1StringView suffix(".jpg");
    std::set<int> numbers;
    for (qsizetype at = text.indexOf(prefix, 1); at >= 0; at = text.indexOf(prefix, at + 1)) {
        const qsizetype first = at + prefix.size();
        qsizetype end = first;
        int n = 0;
        while (end < text.size() && end - first <= 4 && text.at(end) >= QLatin1Char('0') &&
               text.at(end) <= QLatin1Char('9'))
            n = n * 10 + (text.at(end++).unicode() - '0');
        const qsizetype digits = end - first;
        if (digits >= 1 && digits <= 4 && QStringView(text).sliced(end).startsWith(suffix))
            numbers.insert(n);
    }
    for (const int n : numbers) {
        const QString name = QStringLiteral("tavo_img%1.jpg").arg(n);
        if (n >= 1 && n <= ImageAssetLimit && QFileInfo::exists(workDir + name))
            action(name);
    }
}

} // namespace publish
