#pragma once
// Shows how many enemies are alive, at the top right. Its value is set directly.

#include <zv/ViewObject.h>

class RemEnemiesView : public zv::ViewObject {
public:
  RemEnemiesView();
  // The wave state forgets a view that is gone.
  ~RemEnemiesView() override;

  int eventHandler(const zv::Event &event) override;
};
