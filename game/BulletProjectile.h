#pragma once
// The shot of a gun tower; it flies like every projectile and looks its own.

#include "Projectile.h"

class BulletProjectile : public Projectile {};
