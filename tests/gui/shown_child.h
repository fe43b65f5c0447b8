#pragma once

#include <QWidget>

// The child of root called name that a person sees: every dialog card has its own OK
// ("Image43"), Cancel link ("Label11") and close box ("Image45"), so of several the one shown
// on top counts; of none shown, the first.
template <typename T = QWidget> T* ShownChild(const QObject* root, const QString& name) {
    T* first = nullptr;
    T* top = nullptr;
    // Siblings later in their parent's list lie above earlier ones.
    const auto depthKey = [](const QWidget* w) {
        QList<qsizetype> key;
        for (const QWidget* at = w; at->parentWidget(); at = at->parentWidget())
            key.prepend(at->parentWidget()->children().indexOf(at));
        return key;
    };
    for (T* found : root->findChildren<T*>(name)) {
        if (!first)
            first = found;
        const auto* w = qobject_cast<const QWidget*>(found);
        if (!w || !w->isVisible())
            continue;
        if (!top || depthKey(w) > depthKey(qobject_cast<const QWidget*>(top)))
            top = found;
    }
    return top ? top : first;
}
