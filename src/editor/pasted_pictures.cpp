/*
 * Brings pictures into the editor's document. TakeInPastedPictures walks every picture character
 * of a pasted document and decides, per reference, whether it stays as written, is read in, or is
 * removed. Each distinct data: address or local file is read once and held in the target under a
 * new name, which replaces the reference. Sizes are fitted to the held picture, and the names of
 * pictures without alt text are reported. PastePicture inserts a clipboard image directly.
 * SetPictureAltText later fills in the missing alt text as part of the same undo step.
 */
#include "editor/pasted_pictures.h"

#include "editor/picture_files.h"
#include "editor/picture_reading.h"
#include "editor/richtext/edit_step.h"
#include "editor/richtext/html_import.h"

#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <vector>

namespace editor {

namespace {

// One picture character, with its document position.
struct PictureSpot {
    int position;
    QTextImageFormat format;
};

std::vector<PictureSpot> picturesOf(const QTextDocument& doc) {
    std::vector<PictureSpot> spots;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            // Consecutive picture characters can share one fragment, so each position gets its own
            // spot.
            for (int i = 0; i < fragment.length(); ++i)
                spots.push_back({fragment.position() + i, fragment.charFormat().toImageFormat()});
        }
    return spots;
}

// Kept: the reference stays as written. Taken: the picture is read and held. Unreadable: the
// picture is removed.
enum class Source { Kept, Taken, Unreadable };

// What a pasted reference stands for: the same picture whichever way it is written.
struct PictureSource {
    Source kind = Source::Kept;
    QString key;  // the data: address, or the local file's path
    QString path; // empty for a data: address
};

PictureSource sourceOf(const QTextDocument& pasted, const QString& reference,
                       const QString& workDir) {
    // A data: address holds the picture itself, so it is taken without being looked up as a file.
    if (reference.startsWith(QLatin1String("data:"), Qt::CaseInsensitive))
        return {Source::Taken, reference, QString()};
    const QString path = PictureFilePath(pasted, reference);
    if (path.isEmpty())
        return {}; // on the web
    const QFileInfo file(path);
    // Only regular files: a device or a pipe named by a hostile paste would never end.
    if (!file.isFile())
        return {Source::Unreadable, path, path};
    // workDir must end with '/' for this to match. With "/site/", "/site/logo.png" is kept, while
    // "/site/sub/logo.png" is taken.
    if (file.absolutePath() + QLatin1Char('/') == workDir && IsPictureFileName(file.fileName()))
        return {}; // one of the site's own
    // The canonical path is the key, so one file written two ways is held once.
    return {Source::Taken, file.canonicalFilePath(), path};
}

bool readPicture(const PictureSource& source, QImage* picture) {
    if (source.path.isEmpty()) {
        const QByteArray bytes = DataAddressBytes(source.key);
        // Bytes that fail to decode count as unreadable.
        return !bytes.isEmpty() && ReadPictureBytes(bytes, picture);
    }
    QImageReader reader(source.path);
    return bool(ReadPictureAtMostMaxSide(reader, picture));
}

// The size the HTML gave the picture where it has one no larger than the picture is now, the
// missing side following the picture's shape; otherwise the picture's own.
void fitSize(QTextImageFormat& format, const QImage& picture) {
    // Example: a 400x200 picture given width 100 gets height 100 * 200 / 400 = 50. Given width
    // 500, or no size, it gets 400x200.
    const bool width = format.hasProperty(QTextFormat::ImageWidth);
    const bool height = format.hasProperty(QTextFormat::ImageHeight);
    if ((width && format.width() > picture.width()) ||
        (height && format.height() > picture.height()) || (!width && !height) ||
        picture.width() <= 0 || picture.height() <= 0) {
        format.setWidth(picture.width());
        format.setHeight(picture.height());
    } else if (!height) {
        format.setHeight(format.width() * picture.height() / picture.width());
    } else if (!width) {
        format.setWidth(format.height() * picture.width() / picture.height());
    }
}

QString pictureHint(const QString& reference) {
    if (reference.startsWith(QLatin1String("data:"), Qt::CaseInsensitive))
        return QStringLiteral("pasted");
    return QFileInfo(reference).fileName();
}

} // namespace

QByteArray DataAddressBytes(const QString& address) {
    if (!address.startsWith(QLatin1String("data:"), Qt::CaseInsensitive))
        return {};
    const qsizetype comma = address.indexOf(QLatin1Char(','));
    if (comma < 0)
        return {};
    // The header lies between "data:" (five characters) and the first comma. For example,
    // "data:,hi%21" gives the header "" and percent-decodes to "hi!".
    const QString header = address.mid(5, comma - 5);
    QByteArray payload = address.mid(comma + 1).toLatin1();
    if (header.endsWith(QLatin1String(";base64"), Qt::CaseInsensitive)) {
        // simplified turns every run of whitespace into a single space, and removing the spaces
        // then leaves none.
        payload = payload.simplified().replace(' ', QByteArray());
        const auto decoded =
            QByteArray::fromBase64Encoding(payload, QByteArray::AbortOnBase64DecodingErrors);
        // Strict decoding: malformed base64 gives empty bytes.
        return decoded ? *decoded : QByteArray();
    }
    return QByteArray::fromPercentEncoding(payload);
}

site::Result PastePicture(QTextCursor cursor, const QImage& picture, PastedPictures* pasted) {
    if (picture.isNull())
        return PictureNotLoaded(QStringLiteral("the clipboard holds no picture"));
    QImage shown = picture;
    // Scaled to fit a MaxPictureSide square, keeping the aspect ratio.
    if (shown.width() > MaxPictureSide || shown.height() > MaxPictureSide)
        shown = shown.scaled(MaxPictureSide, MaxPictureSide, Qt::KeepAspectRatio,
                             Qt::SmoothTransformation);
    QTextImageFormat format = HoldPicture(*cursor.document(), shown, QStringLiteral("pasted"));
    format.setVerticalAlignment(QTextCharFormat::AlignBaseline);
    const EditStep step(cursor);
    cursor.insertImage(format);
    // A new picture has no alt text, so its name goes on the undescribed list.
    if (pasted)
        pasted->undescribed << format.name();
    return site::Result::success();
}

PastedPictures TakeInPastedPictures(QTextDocument& pasted, QTextDocument& target,
                                    const QString& workDir) {
    PastedPictures result;
    QHash<QString, QString> taken; // reference -> held name, so a picture used twice is one
    QSet<QString> unreadable;
    const std::vector<PictureSpot> spots = picturesOf(pasted);
    QStringList undescribed;
    // Goes backwards because removing a picture shifts the positions after it; the earlier spots
    // still to be visited keep theirs.
    for (auto spot = spots.rbegin(); spot != spots.rend(); ++spot) {
        const QString reference = spot->format.name();
        QTextCursor at(&pasted);
        at.setPosition(spot->position);
        at.setPosition(spot->position + 1, QTextCursor::KeepAnchor);
        const PictureSource source = sourceOf(pasted, reference, workDir);
        if (source.kind == Source::Kept)
            continue;
        // A source already held is reused, and the unreadable set keeps a failed source from being
        // read again.
        QString held = taken.value(source.key);
        QImage picture;
        if (held.isEmpty() && source.kind == Source::Taken && !unreadable.contains(source.key) &&
            readPicture(source, &picture)) {
            held = HoldPicture(target, picture, pictureHint(reference)).name();
            taken.insert(source.key, held);
        }
        // Both a failed read and the Unreadable kind end here: the character is removed and
        // counted.
        if (held.isEmpty()) {
            unreadable.insert(source.key);
            at.removeSelectedText();
            ++result.leftOut;
            continue;
        }
        QTextImageFormat format = spot->format;
        format.setName(held);
        // Fitted against the held picture, which may be smaller than the original after
        // ReadPictureAtMostMaxSide.
        fitSize(format, target.resource(QTextDocument::ImageResource, QUrl(held)).value<QImage>());
        at.setCharFormat(format);
        // Prepending while walking backwards leaves the list in document order.
        if (!format.hasProperty(QTextFormat::ImageAltText) ||
            format.property(QTextFormat::ImageAltText).toString().trimmed().isEmpty())
            undescribed.prepend(held);
    }
    // Keeps the first occurrence of a picture used more than once.
    undescribed.removeDuplicates();
    result.undescribed = undescribed;
    return result;
}

void SetPictureAltText(QTextDocument& doc, const QString& name, const QString& altText) {
    // Only pictures with this name and no alt text yet are changed. Setting a format moves no
    // text, so the positions collected here stay valid.
    for (const PictureSpot& spot : picturesOf(doc)) {
        if (spot.format.name() != name ||
            !spot.format.property(QTextFormat::ImageAltText).toString().trimmed().isEmpty())
            continue;
        QTextCursor at(&doc);
        at.setPosition(spot.position);
        at.setPosition(spot.position + 1, QTextCursor::KeepAnchor);
        QTextImageFormat format = spot.format;
        if (altText.trimmed().isEmpty())
            format.clearProperty(QTextFormat::ImageAltText);
        else
            format.setProperty(QTextFormat::ImageAltText, altText.trimmed());
        // Part of the paste's undo step: one undo takes the described picture away.
        at.joinPreviousEditBlock();
        at.setCharFormat(format);
        at.endEditBlock();
    }
}

} // namespace editor
