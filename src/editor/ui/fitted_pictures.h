#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <QTextObjectInterface>

class QTextDocument;

// How the region editor shows pictures: each at the size the page gives it, but one wider than
// the text is drawn scaled down to the text's width, keeping its proportions, so the editor
// never scrolls sideways. Only the showing changes: the document, and so the page, keep every
// picture's own size.
class FittedPictures : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    // Draws the pictures of doc from now on.
    explicit FittedPictures(QTextDocument* doc);

    // Pictures are read afresh from here on (another region opens).
    void Forget() { pictures_.clear(); }

    QSizeF intrinsicSize(QTextDocument* doc, int posInDocument, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int posInDocument,
                    const QTextFormat& format) override;

private:
    QImage picture(QTextDocument* doc, const QString& name);

    // Decoded once per picture name: a name is one picture while a region is edited.
    QHash<QString, QImage> pictures_;
};
