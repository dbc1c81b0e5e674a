// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QResource>

#ifdef EXERCISES_OWN_FONTCONFIG
#include <bitset>
#include <memory>

#include <fontconfig/fontconfig.h>
#endif

namespace common {

namespace {

// A face stored uncompressed is read where the program already holds it: no
// further copy on the heap. Inside the program, only the pages the font
// engine touches come in; Qt reads a shared file (Windows) whole, once.
QByteArray FaceData(const QString& path)
{
#ifdef EXERCISES_FACES_FILE
    // The programs of a bundle share the faces in one file beside them.
    static const bool shared = QResource::registerResource(
        QCoreApplication::applicationDirPath() + QStringLiteral("/" EXERCISES_FACES_FILE));
    if (!shared) return {};
#endif
    const QResource face(path);
    if (!face.isValid()) return {};
    if (face.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char*>(face.data()),
                                       static_cast<qsizetype>(face.size()));
    return face.uncompressedData();
}

#ifdef EXERCISES_OWN_FONTCONFIG

bool ownConfig = false;

// What Debian's default configuration sets for every font: greyscale
// antialiasing, slight hinting, the default LCD filter. Nothing else: no font
// folders, no aliases, no rule files.
constexpr char kOwnConfig[] = R"(<?xml version="1.0"?>
<fontconfig>
  <match target="pattern">
    <edit name="antialias" mode="append"><bool>true</bool></edit>
    <edit name="hintstyle" mode="append"><const>hintslight</const></edit>
    <edit name="lcdfilter" mode="append"><const>lcddefault</const></edit>
  </match>
</fontconfig>
)";

// The characters of the Basic Multilingual Plane that some registered face
// draws; read once, from the faces fontconfig holds for the application.
std::unique_ptr<std::bitset<0x10000>> Coverage()
{
    auto covered = std::make_unique<std::bitset<0x10000>>();
    FcFontSet* set = FcConfigGetFonts(nullptr, FcSetApplication);
    for (int i = 0; set && i < set->nfont; ++i) {
        FcCharSet* chars = nullptr;
        if (FcPatternGetCharSet(set->fonts[i], FC_CHARSET, 0, &chars) != FcResultMatch) continue;
        FcChar32 map[FC_CHARSET_MAP_SIZE];
        FcChar32 next = 0;
        for (FcChar32 base = FcCharSetFirstPage(chars, map, &next);
             base != FC_CHARSET_DONE && base < 0x10000;
             base = FcCharSetNextPage(chars, map, &next)) {
            for (FcChar32 word = 0; word < FC_CHARSET_MAP_SIZE; ++word)
                for (FcChar32 bit = 0; bit < 32; ++bit)
                    if (map[word] >> bit & 1u) covered->set(base + word * 32 + bit);
        }
    }
    return covered;
}

bool Drawable(const QString& text)
{
    static const auto covered = Coverage();
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x20 && u < 0x7F) continue;
        if (covered->test(u)) continue;
        // Not drawn at all: controls, direction marks, joiners.
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Other_Format) continue;
        return false; // a surrogate lands here too: the faces hold no letter beyond the plane
    }
    return true;
}

// Qt reads the font list again, now from the current configuration, when an
// application font goes: one more face, added and removed, does that.
void ReloadFontDatabase()
{
    const QByteArray data = FaceData(QStringLiteral(":/fonts/%1.ttf").arg(face::SansRegular));
    const int spare = QFontDatabase::addApplicationFontFromData(data);
    if (spare >= 0) QFontDatabase::removeApplicationFont(spare);
}

bool switched = false;

void UseSystemFonts()
{
    FcConfig* system = FcInitLoadConfigAndFonts();
    if (!system) return;
    switched = FcConfigSetCurrent(system);
    FcConfigDestroy(system);
    if (!switched) return;
    ReloadFontDatabase();
    // A box lays its text out when the text changes, with the faces known
    // then: the text that brought the fonts in is laid out again with them.
    for (QWidget* w : QApplication::allWidgets()) {
        if (!qobject_cast<QLineEdit*>(w)) continue;
        QEvent changed(QEvent::FontChange);
        QCoreApplication::sendEvent(w, &changed);
        w->update();
    }
}

// Looks at the text of every label, box and button as it is polished and
// painted, until one needs the system's fonts.
class TTextWatch final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint && event->type() != QEvent::Polish) return false;
        if (const auto* label = qobject_cast<QLabel*>(watched)) {
            CoverText(label->text());
        } else if (const auto* box = qobject_cast<QLineEdit*>(watched)) {
            CoverText(box->text());
            CoverText(box->placeholderText());
        } else if (const auto* button = qobject_cast<QAbstractButton*>(watched)) {
            CoverText(button->text());
        }
        if (switched) {
            QCoreApplication::instance()->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

#endif

} // namespace

void UseOwnFontConfig()
{
#ifdef EXERCISES_OWN_FONTCONFIG
    FcConfig* config = FcConfigCreate();
    if (!config) return;
    if (FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kOwnConfig), FcTrue)
        && FcConfigBuildFonts(config) && FcConfigSetCurrent(config))
        ownConfig = true;
    FcConfigDestroy(config);
#endif
}

void RegisterFaces(TFaceList faces)
{
    for (const char* name : faces)
        QFontDatabase::addApplicationFontFromData(
            FaceData(QStringLiteral(":/fonts/%1.ttf").arg(QLatin1StringView(name))));
#ifdef EXERCISES_OWN_FONTCONFIG
    if (ownConfig && !switched)
        QCoreApplication::instance()->installEventFilter(
            new TTextWatch(QCoreApplication::instance()));
#endif
}

void CoverText(const QString& text)
{
#ifdef EXERCISES_OWN_FONTCONFIG
    if (ownConfig && !switched && !Drawable(text)) UseSystemFonts();
#else
    Q_UNUSED(text);
#endif
}

bool FellBackToSystemFonts()
{
#ifdef EXERCISES_OWN_FONTCONFIG
    return ownConfig && switched;
#else
    return false;
#endif
}

} // namespace common
