/*
 * Opens, hides and closes small panels through the shared panel manager and reads the result from
 * the canvas, where child order is stacking order. Templates for three panels are written as
 * assets beforehand, while the fourth has none. A panel counts as open at once but its object
 * arrives in a later frame, so the tests run frames before they look.
 */
#include "support/foundation_test.h"
#include "foundation/ui/ui_panel_manager.h"

using Morvik::UI::Window::UIPanelManager;

namespace {

/// Shows and hides its object as a real panel would.
struct Sheet : BaseUIPanel {
  // The path is both the template's name under Config/Ui/ and the name that Showing() expects on
  // the object.
  explicit Sheet(std::string path = "sheet") : BaseUIPanel(std::move(path)) {}
  void Visible(bool visible) override {
    BaseUIPanel::Visible(visible);
    // There is no object until the template has arrived, and none at all for Lost.
    if (getGo()) getGo()->SetActive(visible);
  }
};
struct Atlas : Sheet {
  Atlas() : Sheet("atlas") { FullScreen = true; }
};
struct Toast : Sheet {
  Toast() : Sheet("toast") { CanShowFullScreen = true; }
};
struct Lost : Sheet {
  Lost() : Sheet("lost") {}
};

struct UiPanelTest : FoundationTest {
  UiPanelTest() {
    for (const std::string name : {"sheet", "atlas", "toast"}) {
      WriteAsset("Config/Ui/" + name + ".json", "{}");
    }
  }

  /// The panels that show, from the bottom one up.
  std::string Showing() {
    std::string names;
    for (const Ref<SceneObject> panel : canvas->Children()) {
      if (panel->IsActiveSelf()) names += panel->name + " ";
    }
    return names;
  }

  void OpenAllThree() {
    panels.Open<Sheet>();
    panels.Open<Toast>();
    panels.Open<Atlas>();
    RunFrames();
  }

  UIPanelManager& panels = UIPanelManager::instance();
  const Ref<SceneObject> canvas = Scene::Create("MediumCanvas");
};

TEST_F(UiPanelTest, OpeningCallsBackOnLoadingAndOnShowingButNotWhenVisible) {
  const auto open = [&] {
    // The callback receives L when the panel is loaded and S when a hidden one is shown again. An
    // open while it is visible adds nothing, and after a close the next open loads again, so the
    // trace grows from LS to LSL.
    panels.Open<Sheet>([&](const std::any& mark) { trace += std::any_cast<char>(mark); }, 'S', 'L');
    RunFrames();
  };
  open();
  open();
  panels.Visible<Sheet>(false);
  open();
  EXPECT_EQ(trace, "LS");
  EXPECT_EQ(Showing(), "sheet ");
  panels.Close<Sheet>();
  EXPECT_EQ(canvas->ChildCount(), 0);
  open();
  EXPECT_EQ(trace, "LSL");
}

TEST_F(UiPanelTest, AFullScreenPanelKeepsOrdinaryOnesHiddenUntilItCloses) {
  OpenAllThree();
  panels.setWindowTop<Toast>();
  panels.ShowOrHideAllWindow(false);
  EXPECT_EQ(Showing(), "toast ");
  panels.Visible<Atlas>(true);
  // Sheet stays hidden despite this call, because atlas is open; it appears once atlas closes.
  panels.Visible<Sheet>(true);
  EXPECT_EQ(Showing(), "atlas toast ");
  panels.Close<Atlas>();
  EXPECT_EQ(Showing(), "sheet toast ");
}

TEST_F(UiPanelTest, ClosedByItsClassAFullScreenPanelStillCountsWhileItRestoresTheRest) {
  OpenAllThree();
  // Closing by type_info leaves sheet hidden, unlike Close<Atlas>() in the test before.
  panels.Close(typeid(Atlas));
  EXPECT_EQ(Showing(), "toast ");
  EXPECT_FALSE(panels.IsOpen<Atlas>());
}

TEST_F(UiPanelTest, ATemplateThatArrivesAfterItsPanelClosedIsDestroyed) {
  const int objects = Scene::ObjectCount();
  panels.Open<Sheet>();
  panels.Close<Sheet>();
  // Here the panel closes itself from inside its own opening callback.
  panels.Open<Toast>([&](auto&) { panels.Close<Toast>(); });
  RunFrames(2);
  EXPECT_EQ(Scene::ObjectCount(), objects);
}

TEST_F(UiPanelTest, APanelWhoseTemplateIsMissingStaysOpenWithoutAnObject) {
  panels.Open<Lost>();
  RunFrames();
  EXPECT_TRUE(panels.IsOpen<Lost>());
  EXPECT_THAT(TakeLog(Log::Level::kError),
              testing::Contains("资源 Config/Ui/lost 加载失败，获取对象为null！"));
  EXPECT_EQ(TakeFaults().size(), 1u);
}

}  // namespace
