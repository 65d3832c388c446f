/*
 * Draws a frame in a fixed order: clear, opaque meshes, sky, transparent meshes, particles, then
 * user interface. The UI pass is built with the renderer, while the three scene passes wait for
 * prepareScene, which draw calls itself when it finds a camera. Should they fail to build, frames
 * go on with the clear colour and the UI. The mesh and UI passes share one texture cache, and one
 * RenderStats passes through every stage to collect the counts.
 */
#include "engine/render/SceneRenderer.h"

#include <epoxy/gl.h>

#include <glm/gtc/matrix_transform.hpp>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/UiLayer.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/render/gl/LightSet.h"
#include "engine/render/gl/MeshPass.h"
#include "engine/render/gl/ParticlePass.h"
#include "engine/render/gl/SkyPass.h"
#include "engine/render/gl/UiPass.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"

namespace engine {

// The three scene passes are set together or not at all, so testing meshes alone tells whether the
// scene is ready.
struct SceneRenderer::Impl {
  std::unique_ptr<gl::GlTextureCache> textures;
  std::unique_ptr<gl::UiPass> ui;
  // Built by prepareScene; a failure is kept, so it is reported once.
  std::unique_ptr<gl::MeshPass> meshes;
  std::unique_ptr<gl::SkyPass> sky;
  std::unique_ptr<gl::ParticlePass> particles;
  std::optional<std::string> sceneFailure;
};

Result<std::unique_ptr<SceneRenderer>> SceneRenderer::create() {
  using R = Result<std::unique_ptr<SceneRenderer>>;
  auto impl = std::make_unique<Impl>();
  auto ui = gl::UiPass::create();
  if (!ui) return R::failure(ui.error());
  impl->textures = std::make_unique<gl::GlTextureCache>();
  impl->ui = std::move(ui.value());
  // The scene is left-handed (z forward) and drawn without a mirror, so front faces
  // come out clockwise on screen.
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);
  return std::unique_ptr<SceneRenderer>(new SceneRenderer(std::move(impl)));
}

Result<bool> SceneRenderer::prepareScene() {
  Impl& d = *impl_;
  if (d.meshes) return true;
  // Tried once only: after a failure, later calls skip the building and the log and return the
  // kept message, even though draw asks again every frame with a camera.
  if (!d.sceneFailure) {
    auto meshes = gl::MeshPass::create();
    auto sky = gl::SkyPass::create();
    auto particles = gl::ParticlePass::create();
    if (meshes && sky && particles) {
      d.meshes = std::move(meshes.value());
      d.sky = std::move(sky.value());
      d.particles = std::move(particles.value());
      return true;
    }
    // When several passes fail, the first in the order mesh, sky, particle gives the message.
    d.sceneFailure = !meshes ? meshes.error() : !sky ? sky.error() : particles.error();
    Log::report(LogLevel::Error, "the 3D scene is not drawn: " + *d.sceneFailure);
  }
  return Result<bool>::failure(*d.sceneFailure);
}

SceneRenderer::SceneRenderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SceneRenderer::~SceneRenderer() = default;

RenderStats SceneRenderer::draw(const SceneRuntime& runtime, glm::ivec2 viewport, int qualityLevel,
                                const std::vector<UiLayer*>& layers) {
  RenderStats stats;
  const Environment& env = Environment::of(runtime);
  const Camera* camera = Camera::drawn(runtime);
  glViewport(0, 0, viewport.x, viewport.y);
  // glClear leaves the depth buffer alone while depth writes are off, so they are switched on
  // first, whatever an earlier pass left set.
  glDepthMask(GL_TRUE);
  // The sky pass paints all but what shows only the ground colour, so that is the
  // colour left where nothing is drawn; with no camera, the horizon's fills the screen.
  const glm::vec3 clear = camera ? env.ground : env.skyHorizon;
  glClearColor(clear.r, clear.g, clear.b, 1.f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  // Set before the programs are tried, so cameraFound can be true in a frame whose scene was not
  // drawn.
  if (camera) stats.cameraFound = true;
  if (camera && prepareScene()) {
    gl::FrameView view;
    view.viewport = viewport;
    view.environment = &env;
    view.qualityLevel = qualityLevel;
    view.view = camera->viewMatrix();
    // A 1280 x 720 viewport gives an aspect of about 1.78; a height of zero falls back to 1
    // instead of dividing by it.
    view.projection = camera->projectionMatrix(viewport.y > 0 ? float(viewport.x) / float(viewport.y) : 1.f);
    // The rightmost matrix applies first: world to camera, then camera to clip space.
    view.viewProjection = view.projection * view.view;
    const Transform& t = camera->transform();
    view.cameraPosition = t.position();
    view.cameraRight = t.right();
    view.cameraUp = t.up();
    view.cameraForward = t.forward();

    const gl::LightSet lights = gl::LightSet::gather(runtime.findComponents<Light>(), view.cameraPosition);
    // Solid surfaces and the sky must be in the picture before the transparent meshes and
    // particles, which are laid over them.
    impl_->meshes->drawOpaque(view, lights, runtime.findComponents<MeshRenderer>(), *impl_->textures, stats);
    impl_->sky->draw(view, stats);
    impl_->meshes->drawTransparent(view, lights, *impl_->textures, stats);
    impl_->particles->draw(view, runtime.findComponents<ParticleEmitter>(), stats);
  }

  std::vector<UiLayer*> all = layers;
  // A layer that is also a Component is painted only while active. One that is not has no such
  // state to ask, so it is always painted, as are the caller's layers.
  for (UiLayer* l : runtime.findComponents<UiLayer>())
    if (auto* c = dynamic_cast<Component*>(l); !c || c->isActive()) all.push_back(l);
  impl_->ui->draw(std::move(all), viewport, *impl_->textures, stats);
  // Comes after the UI pass, the last user of the cache in a frame.
  impl_->textures->endFrame();
  return stats;
}

Image SceneRenderer::readPixels(glm::ivec2 viewport) const {
  Image img(viewport.x, viewport.y);
  if (img.empty()) return img;
  std::vector<std::uint8_t> rows(img.rgba.size());
  // Rows come without padding, which the stride below relies on.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, viewport.x, viewport.y, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  // GL's rows start at the bottom; pictures start at the top.
  const std::size_t stride = std::size_t(viewport.x) * 4;
  // In a picture 3 rows high, row 0 is copied from GL's row 2, row 1 from 1 and row 2 from 0.
  for (int y = 0; y < viewport.y; ++y)
    std::copy_n(rows.data() + std::size_t(viewport.y - 1 - y) * stride, stride, img.rgba.data() + std::size_t(y) * stride);
  for (std::size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = 255;  // the screen is opaque
  return img;
}

void SceneRenderer::finish() const { glFinish(); }

}  // namespace engine
