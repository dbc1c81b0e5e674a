// SPDX-License-Identifier: GPL-3.0-or-later
#include "guide.h"

#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

#include "guidehtml.h"

namespace daftar {

namespace {

// Its pictures are no wider than this, so the text need not scroll sideways.
constexpr int kPictureWidth = 680;

// A heading's anchor as the guide's own links name it, as on any web page
// of markdown: small letters, blanks as hyphens, no punctuation.
QString AnchorOf(const QString& heading)
{
    QString anchor;
    for (const QChar c : heading.toLower()) {
        if (c.isLetterOrNumber() || c == u'-' || c == u'_' || c.isMark())
            anchor += c;
        else if (c == u' ')
            anchor += u'-';
    }
    return anchor;
}

const QString kGuide = QStringLiteral(":/daftar/guide/teacher.md");

// Room between paragraphs, the headings' anchors its links go to, its
// pictures no wider than the window.
void MakeReadable(QTextEdit* text)
{
    QTextDocument* document = text->document();
    const int line = text->fontMetrics().height();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        QTextBlockFormat format = block.blockFormat();
        if (format.headingLevel() > 0) {
            format.setTopMargin(line);
            format.setBottomMargin(line / 3);
            cursor.setBlockFormat(format);
            QTextCharFormat anchor;
            anchor.setAnchor(true);
            anchor.setAnchorNames({AnchorOf(block.text())});
            QTextCursor whole(block);
            whole.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            whole.mergeCharFormat(anchor);
        } else if (!block.textList() || block.next().textList() != block.textList()) {
            // A list's items close together, the list apart from what follows.
            format.setBottomMargin(line / 2);
            cursor.setBlockFormat(format);
        }
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat()) continue;
            QTextImageFormat picture = fragment.charFormat().toImageFormat();
            const QImage image =
                document->resource(QTextDocument::ImageResource, QUrl(picture.name()))
                    .value<QImage>();
            if (image.isNull() || image.width() <= kPictureWidth) continue;
            picture.setWidth(kPictureWidth);
            picture.setHeight(double(image.height()) * kPictureWidth / image.width());
            QTextCursor at(document);
            at.setPosition(fragment.position());
            at.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            at.setCharFormat(picture);
        }
    }
}

} // namespace

TGuideText::TGuideText(QWidget* parent) : QTextEdit(parent)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextBrowserInteraction);
    viewport()->setMouseTracking(true);
    QFile file(kGuide);
    const QByteArray markdown = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // Its pictures are beside it in the resource, as beside the file in docs/.
    document()->setBaseUrl(QUrl(QStringLiteral("qrc:/daftar/guide/")));
    setHtml(QString::fromStdString(
        GuideHtml(std::string_view(markdown.constData(), std::size_t(markdown.size())))));
    MakeReadable(this);
}

void TGuideText::Follow(const QUrl& link)
{
    if (link.scheme().startsWith(QStringLiteral("http")))
        QDesktopServices::openUrl(link);
    else if (link.hasFragment())
        scrollToAnchor(link.fragment(QUrl::FullyDecoded));
}

QVariant TGuideText::loadResource(int type, const QUrl& name)
{
    if (name.scheme() != u"qrc") return QTextEdit::loadResource(type, name);
    QFile file(u':' + name.path());
    return file.open(QIODevice::ReadOnly) ? QVariant(file.readAll()) : QVariant();
}

void TGuideText::mouseReleaseEvent(QMouseEvent* event)
{
    QTextEdit::mouseReleaseEvent(event);
    const QString link = anchorAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && !link.isEmpty()) Follow(QUrl(link));
}

void TGuideText::mouseMoveEvent(QMouseEvent* event)
{
    QTextEdit::mouseMoveEvent(event);
    viewport()->setCursor(anchorAt(event->position().toPoint()).isEmpty() ? Qt::IBeamCursor
                                                                          : Qt::PointingHandCursor);
}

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
    auto* text = new TGuideText(window);
    text->setObjectName(QStringLiteral("GuideText"));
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
