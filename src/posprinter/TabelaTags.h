#pragma once

#include "posprinter/Tags.h"

namespace bobinix {

// Every tag of the driver's language, in the order that decides which entry
// a repeated name finds.
void PreencherTabelaTags(TBxTags& tags);

}  // namespace bobinix
