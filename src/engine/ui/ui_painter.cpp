/*
 * Turns the widgets of one frame into a single draw list and replays that list through OpenGL.
 * `Prepare` fills the list by way of the painters, which keep their pictures in a shared atlas,
 * and `Draw` uploads it and goes through its runs in order. `Prepare` therefore has to come first
 * in a frame. The order of adding is the order of drawing: damage numbers lie lowest, then the
 * widgets, then the debug buttons.
 */
#include "engine/ui/ui_painter.h"

#include "engine/platform/screen.h"
#include "engine/render/effects/damage_number.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/debug_column.h"
#include "engine/ui/draw/image_painter.h"
#include "engine/ui/draw/label_painter.h"

#include <optional>
#include <utility>

namespace {

using Vertex = DrawList::Vertex;

// Resizing the window leaves pictures of every size behind. Past this many pixels they all go.
constexpr long kAtlasPixels = 2 * 2048 * 2048;
constexpr long kAtlasScreens = 8;  // on top of those

/// Hidden images are made ready in one frame of so many, and whenever a screen opens or closes.
constexpr int kWarmingPeriod = 30;  // frames

constexpr Color kDebugButtonColor{0, 0, 0, 0.6f};
constexpr float kDebugButtonRadius = 10;  // canvas units
constexpr float kDebugTextSize = 28;      // canvas units

/// The painters, with all that they have rasterised.
struct Painters {
  explicit Painters(DrawList& list) : images(atlas, list), labels(atlas, list) {}

  // Has to stay declared before the painters: members are constructed in the order of declaration,
  // and both painters are constructed from it.
  Atlas atlas;
  ImagePainter images;
  LabelPainter labels;
};

void AddDebugButton(const DebugColumn::Row& row, Painters& painters) {
  const float scale = Canvas::PixelsPerUnit();
  // The size is in canvas units, while the origin and the axes are in pixels. At 2 pixels per
  // unit, a row 300 pixels wide becomes 150 units, which the axes bring back to 300 pixels.
  const Placement place{.size = row.box.Size() / scale,
                        .origin = row.box.min,
                        .right = {scale, 0},
                        .up = {0, scale},
                        .clip = {.max = Screen::Size()}};
  Image back;
  back.color = kDebugButtonColor;
  back.radius = kDebugButtonRadius;
  painters.images.Add(back, place);
  Label label;
  label.text = row.Name();
  label.size = kDebugTextSize;
  painters.labels.Add(label, place);
}

void AddDamageNumber(const DamageNumber::Floating& number, Painters& painters) {
  Label label;
  label.text = std::to_string(number.value);
  label.size = number.style->size;
  label.shrink = false;
  label.color = number.style->color.WithAlpha(number.opacity);
  label.edgeColor = number.style->outline;
  label.outline = label.size * DamageNumber::kOutline;
  label.shadow = label.size * DamageNumber::kShadow;
  // The number's own scale goes into the axes and not into the label's size, so that text, outline
  // and shadow grow together.
  const float scale = Canvas::PixelsPerUnit() * number.scale;
  painters.labels.Add(label, {.origin = number.center,
                              .right = {scale, 0},
                              .up = {0, scale},
                              .clip = {.max = Screen::Size()}});
}

/// Rasterises the pictures of the hidden images among the shown ones, such as the scope or the
/// wound vignette, so that the frame in which one first shows has nothing to make. What this adds
/// to the draw list is not for drawing.
void WarmUp(Painters& painters) {
  for (const Placement& place : PlaceWidgets(Purpose::kWarming)) {
    const Ref<Image> image = place.object->Get<Image>();
    if (image && !place.object->IsActiveSelf()) painters.images.Add(*image, place);
  }
}

/// `box` is in pixels of the picture.
PixelRect InFramebuffer(const Box& box, PixelRect picture) {
  // Rounds the corners and not the size, so that boxes which share an edge still meet: 0 to 10.4
  // and 10.4 to 20.6 become 0 to 10 and 10 to 21.
  const glm::ivec2 min = glm::round(box.min), max = glm::round(box.max);
  return {picture.x + min.x, picture.y + min.y, max.x - min.x, max.y - min.y};
}

}  // namespace

struct UiPainter::Parts {
  void Add(const Placement& place);
  void DrawTriangles(const DrawList::Run& run, PixelRect picture) const;

  Gl::Program program{"shaders/ui"};
  Gl::Geometry geometry{sizeof(Vertex),
                        {{2, GL_FLOAT, offsetof(Vertex, position)},
                         {2, GL_FLOAT, offsetof(Vertex, uv)},
                         {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
                         {1, GL_FLOAT, offsetof(Vertex, grey)}}};
  DrawList list;
  // Optional so that `Prepare` can replace it in place. It is built from `list`, which has to be
  // declared above it.
  std::optional<Painters> painters{list};
  std::vector<Ref<Canvas>> canvases;  ///< Those that were open at the last warming.
  int framesToWarm = 0;
};

UiPainter::UiPainter() : parts_(std::make_unique<Parts>()) {}
UiPainter::~UiPainter() = default;

bool UiPainter::Prepare() {
  std::optional<Painters>& painters = parts_->painters;
  // On a screen of 1920 by 1080 the limit is 8,388,608 + 8 * 2,073,600 = 24,977,408 pixels. The
  // check comes before anything is added, so that one frame takes all its pictures from one atlas.
  if (painters->atlas.PixelCount() >
      kAtlasPixels + kAtlasScreens * Screen::Width() * Screen::Height()) {
    painters.emplace(parts_->list);
    // A new atlas is empty. With 0 here the countdown below drops to -1, and the warming happens
    // in this same call.
    parts_->framesToWarm = 0;
  }
  std::vector<Ref<Canvas>> canvases = Canvas::Stack();
  if (--parts_->framesToWarm < 0 || canvases != parts_->canvases) {
    WarmUp(*painters);
    parts_->framesToWarm = kWarmingPeriod;
    parts_->canvases = std::move(canvases);
  }
  // Has to follow the warming, whose entries it throws away together with those of the last frame.
  // The pictures stay in the atlas.
  parts_->list.Clear();

  const std::vector<Placement> places = PlaceWidgets(Purpose::kDrawing);
  // Searches from the top down for the highest image that covers the screen, since nothing beneath
  // it needs to be drawn.
  const auto cover = std::find_if(places.rbegin(), places.rend(), [&](const Placement& place) {
    const Ref<Image> image = place.Running<Image>();
    return image && painters->images.CoversScreen(*image, place);
  });
  const bool covered = cover != places.rend();
  if (!covered) {
    for (const auto& number : DamageNumber::Showing()) AddDamageNumber(number, *painters);
  }
  // The base of a reverse iterator lies one past its element. With five places and the cover at
  // index 3, the base is at 4, so the loop starts at 3 and adds the cover and the one above it.
  for (auto place = covered ? cover.base() - 1 : places.begin(); place != places.end(); ++place) {
    parts_->Add(*place);
  }
  for (const DebugColumn::Row& row : DebugColumn::Rows()) AddDebugButton(row, *painters);
  return covered;
}

void UiPainter::Draw(Renderer& renderer, PixelRect picture) {
  parts_->geometry.SetVertices(std::as_bytes(std::span{parts_->list.vertices}));
  parts_->geometry.SetIndices(parts_->list.indices);
  // Triangles and model previews share one sequence of runs, so that a widget added after a
  // preview is drawn over it.
  for (const DrawList::Run& run : parts_->list.runs) {
    if (run.preview) {
      renderer.DrawInset(*run.preview->root, run.preview->CameraPose(), ModelPreview::kFieldOfView,
                         InFramebuffer(run.clip, picture));
    } else {
      parts_->DrawTriangles(run, picture);
    }
  }
}

// On an object that has several of these, the image goes in first and the label last, so the text
// ends up on top.
void UiPainter::Parts::Add(const Placement& place) {
  if (const Ref<Image> image = place.Running<Image>()) painters->images.Add(*image, place);
  if (const Ref<ModelPreview> preview = place.Running<ModelPreview>(); preview && preview->root) {
    if (!place.Bounds().IsEmpty())
      list.runs.push_back({.preview = preview, .clip = place.Bounds()});
  }
  if (const Ref<Label> label = place.Running<Label>()) painters->labels.Add(*label, place);
}

// Sets all the state it relies on for each run, as an inset may be drawn between two runs.
// Afterwards blending and the scissor test are off, and depth testing and culling stay off too.
void UiPainter::Parts::DrawTriangles(const DrawList::Run& run, PixelRect picture) const {
  if (run.clip.IsEmpty()) return;
  const PixelRect clip = InFramebuffer(run.clip, picture);
  glViewport(picture.x, picture.y, picture.width, picture.height);
  // The scissor counts from the corner of the framebuffer and not from that of the viewport, hence
  // the clip moved by the picture's origin.
  glScissor(clip.x, clip.y, clip.width, clip.height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  // Expects colours already multiplied by their alpha: half-opaque white arrives as 0.5 in all
  // four channels.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  program.Use();
  program.Set("screenSize", Screen::Size());
  run.texture->Bind();
  geometry.Draw(run.firstIndex, run.indexCount);
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
}
