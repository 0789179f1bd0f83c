#include "menus/saving_indicator.h"

namespace skarnwell {

void SavingIndicator::SavingIndicatorStart() {}

}  // namespace skarnwell
