// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheetqr.h"

#include <QPainter>
#include <algorithm>
#include <memory>
#include <qrencode.h>
#include <zbar.h>

namespace daftar {

// Turns a text into a QR code with libqrencode and gets such texts back out of a picture with
// zbar. Both ways treat the text as UTF-8, so Cyrillic letters pass through. No state is kept
// between calls: each makes its own library objects and hands them to a unique_ptr with the
// library's own release function.
bool HasQrCodes()
{
    return true;
}

void DrawQrCode(QPainter& painter, const QRectF& at, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    // Level M: a smudge or a fold over 15% of it still reads.
    const std::unique_ptr<QRcode, void (*)(QRcode*)> code(
        QRcode_encodeString(bytes.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1), QRcode_free);
    // The encoder gives null when it fails, as on a text too long for any QR code; the painter is
    // then left untouched.
    if (!code) return;
    const int n = code->width;
    // The shorter side sets the size, so modules stay square: 29 modules in 58 by 70 are 2 wide
    // each. The white margin is the caller's to leave.
    const double module = std::min(at.width(), at.height()) / n;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // One byte a module, row by row; only the lowest bit tells black from white.
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            if (code->data[y * n + x] & 1)
                // A hair larger, so no seam shows between two black squares.
                painter.drawRect(
                    QRectF(at.x() + x * module, at.y() + y * module, module * 1.02, module * 1.02));
    painter.restore();
}

std::vector<QString> ReadQrCodes(const QImage& picture)
{
    // zbar's C interface, which its header puts in a namespace for C++.
    using namespace zbar;
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    const int w = grey.width(), h = grey.height();
    if (w == 0 || h == 0) return {};
    // zbar reads rows without the padding a QImage's lines may have.
    std::vector<unsigned char> raw(std::size_t(w) * std::size_t(h));
    for (int y = 0; y < h; ++y)
        std::copy_n(grey.constScanLine(y), w, raw.begin() + std::ptrdiff_t(y) * w);
    const std::unique_ptr<zbar_image_scanner_t, void (*)(zbar_image_scanner_t*)> scanner(
        zbar_image_scanner_create(), zbar_image_scanner_destroy);
    // ZBAR_NONE addresses every symbology, so this must precede the line that turns QR codes on
    // again.
    zbar_image_scanner_set_config(scanner.get(), ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
    zbar_image_scanner_set_config(scanner.get(), ZBAR_QRCODE, ZBAR_CFG_ENABLE, 1);
    const std::unique_ptr<zbar_image_t, void (*)(zbar_image_t*)> image(zbar_image_create(),
                                                                       zbar_image_destroy);
    zbar_image_set_format(image.get(), zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(image.get(), unsigned(w), unsigned(h));
    // With no cleanup handler the pixels stay raw's, which is declared before the image and so
    // outlives it.
    zbar_image_set_data(image.get(), raw.data(), raw.size(), nullptr);
    if (zbar_scan_image(scanner.get(), image.get()) <= 0) return {};
    std::vector<std::pair<int, QString>> found;
    for (const zbar_symbol_t* s = zbar_image_first_symbol(image.get()); s; s = zbar_symbol_next(s))
        found.emplace_back(zbar_symbol_get_loc_size(s) > 0 ? zbar_symbol_get_loc_y(s, 0) : 0,
                           QString::fromUtf8(zbar_symbol_get_data(s)));
    // Compares heights only, so codes at the same height keep zbar's order.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<QString> texts;
    for (auto& [y, text] : found) texts.push_back(std::move(text));
    return texts;
}

} // namespace daftar
