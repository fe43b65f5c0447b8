#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <gtest/gtest.h>

// Answers the folder dialog with folder, or cancels it when folder is empty.
class FolderAnswer {
public:
    explicit FolderAnswer(QString folder) : folder_(std::move(folder)) {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            title = dialog->windowTitle();
            if (folder_.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->setDirectory(folder_);
            // Never an export into another folder than the test's own.
            if (dialog->selectedFiles() != QStringList{folder_}) {
                ADD_FAILURE() << "the dialog chose "
                              << dialog->selectedFiles().join(' ').toStdString();
                dialog->reject();
                return;
            }
            QMetaObject::invokeMethod(dialog, "accept");
        });
        timer_.start();
    }
    // Cancels every folder dialog.
    FolderAnswer() : FolderAnswer(QString()) {}
    QString title;

private:
    QString folder_;
    QTimer timer_;
};
