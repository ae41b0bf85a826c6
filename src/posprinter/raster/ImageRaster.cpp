/*
 * Makes a printable raster from a loaded picture. A 1-bit BMP is handed on as file bytes, while
 * RGB pixels are compared one by one with a luminosity threshold and packed eight to a byte.
 */
#include "posprinter/raster/ImageRaster.h"

#include "posprinter/raster/BmpRaster.h"

namespace bobinix {

Raster RasterDeImagem(const Picture& picture, bool inverter, int limiarLuminosidade) {
  // The caller's inverter and threshold do not apply to this branch.
  if (!picture.monochromeBmp.empty()) return RasterDeBMP(picture.monochromeBmp, true);

  Raster raster;
  raster.width = picture.width;
  raster.height = picture.height;
  const size_t bytesPerRow = static_cast<size_t>(raster.bytesPerRow());
  const size_t pixels = static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height);
  // Returns an empty raster when the sides are not positive or rgb is too short for the pixel
  // reads below.
  if (picture.width <= 0 || picture.height <= 0 || picture.rgb.size() < pixels * 3) return {};
  raster.bits.assign(bytesPerRow * static_cast<size_t>(picture.height), '\0');
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const size_t pixel =
          (static_cast<size_t>(y) * static_cast<size_t>(picture.width) + static_cast<size_t>(x)) *
          3;
      // Truncated, so (200, 100, 50) gives 124 and is a dot at threshold 127 with inverter.
      const int luminosity = static_cast<int>(
          0.3 * picture.rgb[pixel] + 0.59 * picture.rgb[pixel + 1] + 0.11 * picture.rgb[pixel + 2]);
      const bool dot =
          inverter ? luminosity <= limiarLuminosidade : luminosity > limiarLuminosidade;
      if (dot)
        raster.bits[static_cast<size_t>(y) * bytesPerRow + static_cast<size_t>(x / 8)] |=
            static_cast<char>(0x80u >> (x % 8));
    }
  }
  return raster;
}

}  // namespace bobinix
