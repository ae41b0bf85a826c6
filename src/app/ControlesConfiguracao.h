#pragma once

// The settings and the window's controls that hold them: each field of
// Configuracao is the control of the same objectName. Text crosses between
// Windows-1252 and Qt here.

#include <QWidget>

#include "monitor/Configuracao.h"

namespace bobinix::app {

// Every setting into the control of its name.
void MostrarConfiguracao(QWidget& janela, const Configuracao& configuracao);

// The settings as the controls hold them now. PORTA_IMP and TIMER_TEF have
// no control: they come from `semControle`.
Configuracao ConfiguracaoDosControles(const QWidget& janela, const Configuracao& semControle);

}  // namespace bobinix::app
