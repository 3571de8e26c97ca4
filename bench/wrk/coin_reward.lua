-- wrk script: the same "/coin/reward" of one member, its token from the environment (TOKEN).
wrk.method = "POST"
wrk.path = "/coin/reward"
wrk.headers["Content-Type"] = "application/json"
wrk.body = '{"app_id":38,"version":1,"version_name":"1","device_id":"wrk","model":"m",' ..
           '"smid":"s","token":"' .. (os.getenv("TOKEN") or "0") ..
           '","event_id":"pass_bag","ad_value":10,"ad_type":1}'
