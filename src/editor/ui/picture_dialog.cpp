/*
 * Builds the card's fields once. Open resets them and counts the opening in opening_. OK starts
 * editor::LoadPicture on a worker thread, showing a loading note and disabling OK while it runs.
 * When the thread finishes, the result is used only if the same opening is still showing. loaded
 * then inserts the picture at the editor's cursor, with a link when the hyperlink box is ticked
 * and a target was chosen. Ticking the box opens the LinkDialog for a picture; its chosen or
 * cancelled signal stores pictureLink_ or unticks the box.
 */
#include "editor/ui/picture_dialog.h"

#include "editor/ui/editor_dialog_card.h"
#include "editor/ui/link_dialog.h"
#include "editor/ui/rich_text_edit.h"
#include "editor/web_address.h"
#include "ui/component_names.h"
#include "ui/dialog_card.h"
#include "ui/image_button.h"
#include "ui/shell.h"
#include "ui/shell_palette.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QThread>
#include <memory>

namespace {

using namespace DialogCardLayout;

const QSize CardSize{480, 380};
// The Browse button: the blank primary button with a caption.
constexpr int BrowseSet = 22;

const QString AllImages = QStringLiteral("All Images (*.bmp *.jpg *.jpeg *.png *.gif)");
// All Images comes last in the list, and browse passes it as the selected filter, so the file
// dialog opens showing every kind.
const QString PictureFilter = QStringLiteral("Bitmaps (*.bmp);;Jpegs (*.jpg *.jpeg);;"
                                             "PNG Images (*.png);;Gif Images (*.gif);;") +
                              AllImages;

// The alignment box's items, in the order of PictureAlignment.
const QStringList Alignments = {QStringLiteral("None"), QStringLiteral("Left"),
                                QStringLiteral("Right"), QStringLiteral("Center")};

QLabel* caption(const QString& text, QWidget* on, QPoint at) {
    auto* label = new QLabel(text, on);
    label->move(at);
    label->adjustSize();
    return label;
}

} // namespace

PictureDialog::PictureDialog(Shell& shell, RichTextEdit& editor, editor::EditorHyperLinks& links,
                             LinkDialog& linkDialog)
    : QObject(&editor), shell_(shell), editor_(editor), links_(links), linkDialog_(linkDialog),
      panel_(MakeEditorDialogCard(shell.overlay(), component::Panel30,
                                  QStringLiteral("Choose An Image"), CardSize, component::Image114,
                                  component::Label122)) {
    buildFields();
    connect(panel_, &DialogCard::confirmed, this, &PictureDialog::confirm);
    connect(panel_, &DialogCard::cancelled, this, &PictureDialog::cancel);
    connect(&linkDialog_, &LinkDialog::pictureLinkChosen, this,
            [this](const editor::TEditorHyperLink& link) {
                pictureLink_ = link;
                hyperlink_->setFocus();
            });
    // Cancel of the link dialog: the picture goes in without a link.
    connect(&linkDialog_, &LinkDialog::pictureLinkCancelled, this, [this] {
        hyperlink_->setChecked(false);
        hyperlink_->setFocus();
    });
}

// Waits for a load still running before the dialog and its QThread go away.
PictureDialog::~PictureDialog() {
    if (loader_)
        loader_->wait();
}

void PictureDialog::buildFields() {
    QWidget* on = panel_->fields();
    auto* options = new QButtonGroup(this);
    // 480 minus FieldLeft minus OptionLeft, so a field that starts at FieldLeft ends OptionLeft
    // short of the card's right edge.
    const int fieldWidth = CardSize.width() - FieldLeft - OptionLeft;
    computerOption_ = new QRadioButton(QStringLiteral("Select an image from my computer"), on);
    computerOption_->move(OptionLeft, 58);
    computerOption_->adjustSize();
    options->addButton(computerOption_);
    file_ = new QLineEdit(on);
    file_->setObjectName(component::Edit19);
    file_->setAccessibleName(QStringLiteral("Image file"));
    // The file field leaves 94 pixels: 86 for Browse and an 8-pixel gap.
    file_->setGeometry(FieldLeft, 84, fieldWidth - 94, FieldHeight);
    browse_ = shell_.MakeButton(on, component::Image115, BrowseSet, ImageButton::ReleaseTo::Hover);
    browse_->setAccessibleName(QStringLiteral("Browse"));
    browse_->setFixedSize(86, FieldHeight + 2);
    browse_->setScaledContents(true);
    // Browse is one pixel higher and two taller than the field, so it overlaps the field's edges
    // by a pixel above and below.
    browse_->move(file_->geometry().right() + 8, 83);
    browse_->addCaption(QStringLiteral("Browse"), component::Image115Shadow,
                        component::Image115Caption);
    webOption_ = new QRadioButton(QStringLiteral("Select an image from the web"), on);
    webOption_->move(OptionLeft, 124);
    webOption_->adjustSize();
    options->addButton(webOption_);
    address_ = new QLineEdit(on);
    address_->setObjectName(component::Edit20);
    address_->setAccessibleName(QStringLiteral("Image address"));
    address_->setPlaceholderText(QStringLiteral("http://www.example.com/picture.jpg"));
    address_->setGeometry(FieldLeft, 150, fieldWidth, FieldHeight);

    caption(QStringLiteral("Alignment"), on, {OptionLeft, 198});
    alignment_ = new QComboBox(on);
    alignment_->setObjectName(component::ComboBox4);
    alignment_->setAccessibleName(QStringLiteral("Alignment"));
    alignment_->addItems(Alignments);
    alignment_->setGeometry(140, 193, 140, FieldHeight);
    caption(QStringLiteral("Alternate text"), on, {OptionLeft, 240});
    altText_ = new QLineEdit(on);
    altText_->setObjectName(component::Edit21);
    altText_->setAccessibleName(QStringLiteral("Alternate text"));
    altText_->setPlaceholderText(QStringLiteral("What the picture shows"));
    altText_->setGeometry(140, 235, CardSize.width() - 140 - OptionLeft, FieldHeight);
    hyperlink_ = new QCheckBox(QStringLiteral("Hyperlink this image"), on);
    hyperlink_->setObjectName(component::CheckBox3);
    hyperlink_->move(OptionLeft, 280);
    hyperlink_->adjustSize();
    loadingNote_ = new QLabel(QStringLiteral("Loading the picture..."), on);
    loadingNote_->setObjectName(component::PictureLoading);
    loadingNote_->setStyleSheet(QStringLiteral("color: %1;").arg(ShellPalette::TextMuted.name()));
    loadingNote_->move(OptionLeft, CardSize.height() - 44);
    loadingNote_->adjustSize();
    loadingNote_->hide();

    // A field that is typed into selects its option.
    connect(file_, &QLineEdit::textEdited, computerOption_,
            [this] { computerOption_->setChecked(true); });
    connect(address_, &QLineEdit::textEdited, webOption_, [this] { webOption_->setChecked(true); });
    connect(browse_, &ImageButton::clicked, this, &PictureDialog::browse);
    connect(hyperlink_, &QCheckBox::clicked, this, &PictureDialog::hyperlinkTicked);
}

void PictureDialog::Open() {
    // Each opening gets a new number, which lets a load that finishes later tell whether its
    // opening is still the one showing.
    ++opening_;
    computerOption_->setChecked(true);
    alignment_->setCurrentIndex(0);
    file_->clear();
    address_->clear();
    altText_->clear();
    // A picture of a cancelled opening may still be on its way.
    showLoading(loading());
    panel_->Open();
    file_->setFocus();
}

void PictureDialog::browse() {
    QString filter = AllImages; // every picture shows at first, whatever its kind
    const QString chosen = QFileDialog::getOpenFileName(
        panel_->window(), QStringLiteral("Choose An Image"), {}, PictureFilter, &filter);
    if (chosen.isEmpty())
        return;
    computerOption_->setChecked(true);
    file_->setText(chosen);
}

// Unticking opens nothing; loaded checks the tick, so an old pictureLink_ is not used without it.
void PictureDialog::hyperlinkTicked(bool ticked) {
    if (!ticked)
        return;
    // Over this dialog, which is on top again when the link dialog closes.
    linkDialog_.OpenForPicture();
}

editor::PictureChoice PictureDialog::choice() const {
    editor::PictureChoice c;
    c.fromWeb = webOption_->isChecked();
    c.source = c.fromWeb ? address_->text() : file_->text();
    c.altText = altText_->text();
    // The box's row converts straight to PictureAlignment because Alignments lists the values in
    // that order.
    c.alignment = editor::PictureAlignment(alignment_->currentIndex());
    return c;
}

void PictureDialog::confirm() {
    // Only one load runs at a time; OK pressed while loading is ignored.
    if (loader_)
        return;
    // The scheme is added in the field before choice() reads it, so the field shows the address
    // that is actually loaded.
    if (webOption_->isChecked() && !address_->text().trimmed().isEmpty())
        address_->setText(editor::WithWebScheme(address_->text().trimmed()));
    const editor::PictureChoice c = choice();
    // The result is shared between the worker and the finished handler, and the shared pointer
    // keeps it alive for whichever uses it last. The worker touches only that result and its own
    // copies of c and folders, never the widgets.
    auto result = std::make_shared<std::pair<site::Result, editor::LoadedPicture>>(
        site::Result::success(), editor::LoadedPicture{});
    const site::Folders folders = shell_.folders();
    loader_ = QThread::create(
        [result, c, folders] { result->first = editor::LoadPicture(c, folders, &result->second); });
    // opening is captured when the load starts. A cancel or a new Open in the meantime changes
    // opening_, and the picture is then dropped.
    connect(loader_, &QThread::finished, this, [this, result, c, opening = opening_] {
        // deleteLater, because the thread object is still sending its finished signal.
        loader_->deleteLater();
        loader_ = nullptr;
        showLoading(false);
        if (opening == opening_ && panel_->isOpen())
            loaded(result->first, result->second, c);
    });
    showLoading(true);
    loader_->start();
}

void PictureDialog::loaded(const site::Result& result, const editor::LoadedPicture& picture,
                           const editor::PictureChoice& c) {
    // On a failed load the dialog stays open with the keyboard on the field the picture came from.
    if (!result) {
        shell_.ShowError(result.message);
        panel_->setFocus();
        (c.fromWeb ? address_ : file_)->setFocus();
        return;
    }
    // A ticked box with no chosen link inserts the picture unlinked.
    const bool linked = hyperlink_->isChecked() && pictureLink_;
    const site::Result added =
        editor::InsertPicture(editor_.textCursor(), picture, c, linked ? &links_ : nullptr,
                              linked ? &*pictureLink_ : nullptr);
    // If insertion is refused, the dialog stays open with every choice kept.
    if (!added) {
        shell_.ShowInformation(added.message);
        return;
    }
    panel_->Close();
    editor_.setFocus();
    emit inserted();
}

void PictureDialog::cancel() {
    // A load still in flight keeps running; the new number only makes its result be ignored.
    ++opening_;
    showLoading(false);
    panel_->Close();
    editor_.setFocus();
}

void PictureDialog::showLoading(bool on) {
    loadingNote_->setVisible(on);
    // OK stays disabled while the loading note shows, matching the single load confirm allows.
    panel_->okButton()->setEnabled(!on);
}
