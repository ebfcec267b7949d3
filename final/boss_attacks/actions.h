#pragma once
// Shared actions of the final boss's fights.

// Starts (or restarts) a damped shake of every final-boss camera; none, nothing.
void scrFBShakeCam(double dur, double xdist, double ydist, double xrep, double yrep);
