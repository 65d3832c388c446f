#include "engine/render/gl/SkyPass.h"

#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include "engine/render/Environment.h"
#include "engine/render/gl/GlShaders.h"

namespace engine::gl {

Result<std::unique_ptr<SkyPass>> SkyPass::create() {
  auto program = GlProgram::build(kSkyVertex, kSkyFragment, "sky");
  if (!program) return Result<std::unique_ptr<SkyPass>>::failure(program.error());
  return std::unique_ptr<SkyPass>(new SkyPass(std::move(program.value())));
}

SkyPass::SkyPass(GlProgram program)
    : program_(std::move(program)),
      inverseViewProj_(program_.uniform("uInverseViewProj")),
      cameraPosition_(program_.uniform("uCameraPosition")),
      top_(program_.uniform("uTop")),
      horizon_(program_.uniform("uHorizon")),
      ground_(program_.uniform("uGround")) {
  glGenVertexArrays(1, &emptyVao_);
}

SkyPass::~SkyPass() { glDeleteVertexArrays(1, &emptyVao_); }

void SkyPass::draw(const FrameView& view, RenderStats& stats) {
  const Environment& env = *view.environment;
  const glm::mat4 inverse = glm::inverse(view.viewProjection);
  program_.use();
  glUniformMatrix4fv(inverseViewProj_, 1, GL_FALSE, glm::value_ptr(inverse));
  glUniform3fv(cameraPosition_, 1, glm::value_ptr(view.cameraPosition));
  glUniform3fv(top_, 1, glm::value_ptr(env.skyTop));
  glUniform3fv(horizon_, 1, glm::value_ptr(env.skyHorizon));
  glUniform3fv(ground_, 1, glm::value_ptr(env.ground));
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, kSkyColumns * kSkyRows * 6);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
  ++stats.drawCalls;
}

}  // namespace engine::gl
