#pragma once
// The shot of a rocket tower; it flies like every projectile and looks its own.

#include "Projectile.h"

class RocketProjectile : public Projectile {};
