/*
 * Sets the order in which the engine's parts start, take their turn in a frame and stop. RunFrame
 * advances the clock and delivers input first, then runs the physics steps that are due, then the
 * scene's phases, and places layout groups and scroll views after them. Save::Commit comes last,
 * once the frame's game code has run.
 */
#include "engine/engine.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/contacts.h"
#include "engine/resources/asset_files.h"
#include "engine/resources/resources.h"
#include "engine/save/save.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text/font.h"

namespace Engine {

void Start(const Settings& settings) {
  Random::Seed(settings.seed);
  Resources::AddLoader(".json", typeid(SceneObject), Templates::Load);
  Resources::AddLoader<TextAsset>(".json");
  Resources::AddLoader<TextAsset>(".glsl");
  if (!settings.assetsFolder.empty()) {
    // A copy of the sources' assets has no fonts: the build brings those from their packages.
    Resources::Mount(AssetFiles::DefaultFolder(), AssetFiles::DefaultListing(), Font::kFolder);
  }
  Resources::Mount(
      settings.assetsFolder.empty() ? AssetFiles::DefaultFolder() : settings.assetsFolder,
      AssetFiles::DefaultListing());
  Save::Open(settings.saveFile);
}

void RunFrame(double realSeconds) {
  Clock::Advance(realSeconds);
  Input::Update();
  // The clock decides how many steps a frame gets, which may be none or several. Contacts are
  // reported after each step, not once a frame.
  while (Clock::TakePhysicsStep()) {
    Lifecycle::Run(Phase::kPhysicsStep);
    Contacts::Report();
  }
  Lifecycle::StartNewComponents();
  Lifecycle::Run(Phase::kUpdate);
  Tweens::Update();
  Routines::Update();
  Lifecycle::Run(Phase::kAnimate);
  // Walkers move before the late update, so components in that phase find them where this frame
  // leaves them.
  NavAgent::WalkAll();
  Lifecycle::Run(Phase::kLateUpdate);
  Lifecycle::EndFrame();
  LayoutGroup::UpdateAll();
  ScrollView::UpdateAll();
  Save::Commit();
}

void Stop() {
  // Objects are destroyed while the resources are still loaded and the save store is still open.
  for (const Ref<SceneObject> root : Scene::Roots()) Scene::Destroy(root);
  Lifecycle::EndFrame();
  Resources::UnloadAll();
  Save::Close();
}

}  // namespace Engine
