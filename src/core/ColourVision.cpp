/*
 * Measures how far apart two colours look to a given kind of colour vision. Each colour is decoded
 * to linear light, multiplied by the matrix for that vision and encoded again, then converted to
 * Lab, where the distance is the straight line between the two points. The search for the smallest
 * distance repeats this for each vision, so a pair scores well only if it stays distinct in all of
 * them.
 */
#include "core/ColourVision.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Each row sums to 1 within rounding, so greys stay practically unchanged; an edited coefficient
// should keep that sum.
const Matrix PROTANOPIA{
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
const Matrix DEUTERANOPIA{
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
const Matrix TRITANOPIA{
    {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};

double to_linear(double v)
{
    // The sRGB curve is a straight line near black and a power curve above it; to_srgb() is its
    // inverse.
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double to_srgb(double v)
{
    return v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
}

struct Lab {
    double l, a, b;
};

Lab lab_of(const ColourVision::Rgb &c)
{
    const double r = to_linear(c.r), g = to_linear(c.g), b = to_linear(c.b);
    // Dividing by the white point brings white to about 1 on each axis, which gives it a lightness
    // of 100 and no colour.
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

} // namespace

const QList<ColourVision::Vision> ColourVision::ALL{Vision::Typical, Vision::Protanopia, Vision::Deuteranopia,
                                                    Vision::Tritanopia};

std::optional<ColourVision::Rgb> ColourVision::from_hex(const QString &code)
{
    static const QRegularExpression hex(QStringLiteral("^#?([0-9A-Fa-f]{6})$"));
    const QRegularExpressionMatch match = hex.match(code);
    if (!match.hasMatch())
        return std::nullopt;
    // Six hex digits fit in 24 bits, red highest: "FF8000" gives 1, about 0.502 and 0.
    const uint value = match.captured(1).toUInt(nullptr, 16);
    return Rgb{((value >> 16) & 0xFF) / 255.0, ((value >> 8) & 0xFF) / 255.0, (value & 0xFF) / 255.0};
}

ColourVision::Rgb ColourVision::simulate(const Rgb &colour, Vision vision)
{
    const Matrix *m = vision == Vision::Protanopia     ? &PROTANOPIA
                      : vision == Vision::Deuteranopia ? &DEUTERANOPIA
                      : vision == Vision::Tritanopia   ? &TRITANOPIA
                                                       : nullptr;
    // Typical vision returns the colour as it came, without a trip through linear light.
    if (!m)
        return colour;
    const std::array<double, 3> in{to_linear(colour.r), to_linear(colour.g), to_linear(colour.b)};
    std::array<double, 3> out{};
    for (int i = 0; i < 3; ++i)
        out[i] = to_srgb(std::clamp((*m)[i][0] * in[0] + (*m)[i][1] * in[1] + (*m)[i][2] * in[2], 0.0, 1.0));
    return {out[0], out[1], out[2]};
}

double ColourVision::delta_e(const Rgb &a, const Rgb &b, Vision vision)
{
    const Lab p = lab_of(simulate(a, vision));
    const Lab q = lab_of(simulate(b, vision));
    return std::sqrt((p.l - q.l) * (p.l - q.l) + (p.a - q.a) * (p.a - q.a) + (p.b - q.b) * (p.b - q.b));
}

double ColourVision::closest(const Rgb &a, const Rgb &b)
{
    double least = delta_e(a, b, Vision::Typical);
    for (Vision vision : ALL)
        least = std::min(least, delta_e(a, b, vision));
    return least;
}
