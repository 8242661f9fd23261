/*
 * Defines the logging category by whose name messages can be filtered.
 */
#include "GatewayLog.h"

Q_LOGGING_CATEGORY(GATEWAY_LOG, "zentorra.gateway")
