/*
 * Hands the command line to app_main and returns its exit code.
 */
#include "engine/app/app.h"

int main(int argc, char** argv) { return engine::app_main(argc, argv); }
