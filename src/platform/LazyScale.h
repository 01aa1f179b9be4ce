#pragma once

namespace lantaro {

// Keeps an object's local scale up to date only when it is read: the object's transform asks
// before it works anything out from the scale, so work that would change the scale on every
// tick runs only for the ticks someone looks at.
class LazyScale {
  public:
    virtual void BringScaleUpToDate() = 0;

  protected:
    ~LazyScale() = default;
};

}  // namespace lantaro
