#pragma once

// Decimal places of quantities and unit values on printed documents, either
// as digit counts or as number masks.

#include <string>

namespace bobinix {

enum class TDetFormato { tdetInteger, tdetMascara };

class TCasasDecimais {
 public:
  static constexpr int kMaxqCom = 4;
  static constexpr int kMaxvUnCom = 10;

  TDetFormato Formato = TDetFormato::tdetInteger;
  std::string MaskqCom = ",0.00";
  std::string MaskvUnCom = ",0.00";

  int qCom() const { return qCom_; }
  int vUnCom() const { return vUnCom_; }
  // Values outside 0 to kMaxqCom (kMaxvUnCom) are clamped.
  void SetqCom(int casas);
  void SetvUnCom(int casas);

 private:
  int qCom_ = 2;
  int vUnCom_ = 2;
};

}  // namespace bobinix
