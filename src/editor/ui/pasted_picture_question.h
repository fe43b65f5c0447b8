#pragma once

#include "editor/pasted_pictures.h"

#include <QObject>
#include <QStringList>

class DialogCard;
class QLineEdit;
class RichTextEdit;
class Shell;

// After a paste brought pictures without alternate text, asks for a short description of each
// in turn, over the region editor; "Skip" leaves a picture without one. A paste that left
// pictures out says how many.
class PastedPictureQuestion : public QObject {
    Q_OBJECT
public:
    PastedPictureQuestion(Shell& shell, RichTextEdit& edit);

    // Asks about pictures' undescribed ones, one after the other.
    void Ask(const editor::PastedPictures& pictures);

    DialogCard* card() const { return card_; }
    QLineEdit* description() const { return description_; }

private:
    void askNext();
    void answered(const QString& description);

    Shell& shell_;
    RichTextEdit& edit_;
    DialogCard* card_;
    QLineEdit* description_;
    QStringList waiting_;
};
