/*
 * Starts each particle system on or below its object through Play.
 */
#include "engine/render/effects/emitter_group.h"

#include "engine/render/effects/particle_system.h"

void EmitterGroup::Emit() {
  for (const Ref<ParticleSystem> system : Object()->GetAllInTree<ParticleSystem>()) system->Play();
}
