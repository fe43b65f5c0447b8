#include "publish/image_asset_loop.h"

#include <QFileInfo>
#include <QRegularExpression>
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
    static const QRegularExpression picture(QStringLiteral("tavo_img([0-9]{1,4})\\.jpg"));
    std::set<int> numbers;
    for (const QRegularExpressionMatch& match : picture.globalMatch(text))
        if (match.capturedStart() > 0)
            numbers.insert(match.captured(1).toInt());
    for (const int n : numbers) {
        const QString name = QStringLiteral("tavo_img%1.jpg").arg(n);
        if (n >= 1 && n <= ImageAssetLimit && QFileInfo::exists(workDir + name))
            action(name);
    }
}

} // namespace publish
