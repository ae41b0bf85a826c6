#pragma once

// The shared helpers of the monitor and the loyalty documents, in one include.

#include "monitor/FuncoesTexto.h"
#include "monitor/InfoSistema.h"
#include "monitor/LogState.h"
#include "monitor/Parametros.h"
