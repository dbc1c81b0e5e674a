// SPDX-License-Identifier: GPL-3.0-or-later
// A build without libqrencode and zbar: sheets without QR codes, and no
// code read from a picture.
#include "sheetqr.h"

namespace daftar {

bool HasQrCodes()
{
    return false;
}

void DrawQrCode(QPainter&, const QRectF&, const QString&) {}

std::vector<QString> ReadQrCodes(const QImage&)
{
    return {};
}

} // namespace daftar
