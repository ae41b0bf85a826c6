#pragma once

// The settings of the plain-text page printer: the page mode's font, line
// spacing and orientation, the dot-matrix mode's font and line pitch, with
// the defaults of the component.

#include <cstdint>
#include <string>

namespace bobinix {

enum class TInsPrinterType { ptCanvas, ptDotMatrix };
enum class TInsOrientation { poPortrait, poLandscape };

struct TInsCaFont {
  enum Style : unsigned {
    fsRegular = 0,
    fsBold = 1,
    fsItalic = 2,
    fsUnderline = 4,
    fsStrikeOut = 8
  };

  static constexpr bool Pitch = true;  // fixed pitch: columns line up
  uint32_t Color = 0x000000;           // RGB; clBlack
  std::string Name = "Lucida Console";
  uint8_t Size = 8;  // points
  unsigned Style = fsRegular;
};

struct TInsCaSets {
  TInsCaFont Font;
  uint16_t LineSpacing = 10;  // extra printer pixels between lines
  TInsOrientation Orientation = TInsOrientation::poPortrait;
  bool ShowDialog = true;
};

enum class TInsDmFontSize { fsCondensed, fsDefault, fsLargeCondensed, fsLarge };
enum class TInsDmLineSpacing { LPP6, LPP8 };

struct TInsDmFont {
  enum Style : unsigned { fsDmRegular = 0, fsDmBold = 1, fsDmItalic = 2 };

  TInsDmFontSize Size = TInsDmFontSize::fsDefault;
  unsigned Style = fsDmRegular;
};

struct TInsDmSets {
  TInsDmFont Font;
  TInsDmLineSpacing LineSpacing = TInsDmLineSpacing::LPP6;
  bool ShowDialog = true;
};

}  // namespace bobinix
