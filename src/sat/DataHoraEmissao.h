#pragma once

// An emission date-time that the CF-e carries in two halves, dEmi and hEmi:
// each sets its own half and keeps the other.

#include "format/DateTime.h"

namespace bobinix {

struct TDataHoraEmissao {
  DateTime DataHoraEmissao = 0;

  DateTime dEmi() const { return datePart(DataHoraEmissao); }
  DateTime hEmi() const { return timePart(DataHoraEmissao); }
  void SetdEmi(DateTime data) { DataHoraEmissao = junta(datePart(data), hEmi()); }
  void SethEmi(DateTime hora) { DataHoraEmissao = junta(dEmi(), timePart(hora)); }

 private:
  // Before 1899-12-30 the time counts away from zero, as the day count does.
  static DateTime junta(DateTime data, DateTime hora) {
    return data < 0 ? data - hora : data + hora;
  }
};

}  // namespace bobinix
