// The scene's fixed fields: the mist stands over everything, the backdrop
// (sky, sea, rock) behind everything.
#pragma once

#include "core/base/depth.hpp"
#include "core/base/object.hpp"

namespace game {

// The haze over the whole scene; it takes no part in the pause.
class mist final : public object<mist> {
 public:
  static void declare(rt::TypeDecl<mist>& d) { d.name("mist").z(depth::mist); }
  void on_create() override;
};

// The colour fields behind everything: sky above the surface, open sea down
// to the ground line, rock below it.
class backdrop final : public object<backdrop> {
 public:
  static void declare(rt::TypeDecl<backdrop>& d) { d.name("backdrop").z(depth::backdrop); }
  void on_create() override;
  void on_draw(rt::Draw& d) override;
};

}  // namespace game
