/*
 * Gives the shared mover pointers their one definition; they start null.
 */
#include "city/MoverRoster.h"

MoverRoster moverRoster;
