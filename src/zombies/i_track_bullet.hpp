#pragma once

// Something that wants to know when a player bullet passed close by (the zombie body; the bullet
// awareness trigger writes it).
class ITrackBullet {
  public:
    virtual ~ITrackBullet() = default;
    virtual bool bulletIsNear() const = 0;
    virtual void setBulletIsNear(bool value) = 0;
};
