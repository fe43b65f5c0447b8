#pragma once

#include <QLabel>
#include <QString>

class QLineEdit;
class QScrollArea;
class QWidget;

// The parts the settings screens are built of, in the window's colours: captions, hints,
// inline error lines, text boxes and text links.
enum class FormText { Heading, Subtitle, Caption, Hint, Error, Warning };

QLabel* MakeFormText(QWidget* parent, const QString& objectName, const QString& text,
                     FormText kind);
// A text box of the given width, 30 high; its hint shows while it is empty.
QLineEdit* MakeFormEdit(QWidget* parent, const QString& objectName, int width,
                        const QString& hint = {});
// Marks a text box as refused (red text and border) or gives it its normal look again.
void SetFormEditRefused(QLineEdit* edit, bool refused);
bool FormEditRefused(const QLineEdit* edit);

// A frameless area that scrolls its content (scroll->widget(), named name + "Content") on the
// colour beneath it.
QScrollArea* MakeFormScrollBox(QWidget* parent, const QString& objectName);

// Underlined text that acts as a link: a click (pointer, keyboard or assistive technology)
// emits clicked().
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    LinkLabel(QWidget* parent, const QString& objectName, const QString& text);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
