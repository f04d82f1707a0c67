#include "platform/core/Engine.h"
int main() { cs::Engine e; e.RunFrames(10); return 0; }
