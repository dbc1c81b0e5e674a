// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

class QPainter;

namespace daftar {

// A QR code beside each worksheet's code, so a photo or a scan of the sheet
// gives the code back. Debian's libqrencode draws it and its zbar reads it;
// a build without them (the Windows one) has neither, and a teacher types
// the code.
bool HasQrCodes();

// Draws the text's QR code in black squares filling the square at, on
// white; nothing where the build has no QR codes.
void DrawQrCode(QPainter& painter, const QRectF& at, const QString& text);

// The texts of the QR codes in the picture, from the top; none where the
// build has no QR codes.
std::vector<QString> ReadQrCodes(const QImage& picture);

} // namespace daftar
