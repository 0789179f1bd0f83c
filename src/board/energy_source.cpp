#include "board/energy_source.h"

namespace skarnwell {

void EnergySource::Start() {}

void EnergySource::PositionEnergySource() {}

void EnergySource::AddEnergySource() {}

void EnergySource::EnergySourceAnimationStart() {}

void EnergySource::EnergySourceAnimationEnd() {}

void EnergySource::EnergySourceCollectedVerifier() {}

}  // namespace skarnwell
