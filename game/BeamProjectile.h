#pragma once
// The shot of a beam tower; it flies like every projectile and looks its own.

#include "Projectile.h"

class BeamProjectile : public Projectile {};
