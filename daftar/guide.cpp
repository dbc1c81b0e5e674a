// SPDX-License-Identifier: GPL-3.0-or-later
#include "guide.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace daftar {

QWidget* ShowGuide(QWidget* parent)
{
    const QString name = QStringLiteral("Guide");
    if (auto* shown = parent ? parent->findChild<QDialog*>(name) : nullptr) {
        shown->raise();
        shown->activateWindow();
        return shown;
    }
    auto* window = new QDialog(parent);
    window->setObjectName(name);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(QStringLiteral("Дастур барои муаллим"));
    auto* text = new QTextBrowser(window);
    text->setObjectName(QStringLiteral("GuideText"));
    text->setOpenExternalLinks(true);
    // Its pictures are beside it in the resource, as beside the file in docs/.
    text->setSource(QUrl(QStringLiteral("qrc:/daftar/guide/teacher.md")),
                    QTextDocument::MarkdownResource);
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, window);
    close->button(QDialogButtonBox::Close)->setText(QStringLiteral("Пӯшонидан"));
    QObject::connect(close, &QDialogButtonBox::rejected, window, &QDialog::close);
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(text);
    layout->addWidget(close);
    window->resize(760, 640);
    window->show();
    return window;
}

} // namespace daftar
